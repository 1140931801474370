#pragma once
// <windows.h> for the Win32 backend, without the A/W macros whose names collide with
// methods of our platform interfaces (Desktop::GetClassName,
// FileSystem::SetCurrentDirectory, ...): a file that saw the macro would otherwise
// declare a different method than one that did not.

#include <windows.h>

#undef GetClassName
#undef SetCurrentDirectory
#undef CreateWindow
#undef GetMessage
#undef DrawText
