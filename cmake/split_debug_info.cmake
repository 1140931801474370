# The shipped programs keep their debug information beside them, not inside them.
# Wine reads every section of a PE image into memory when its sections are not
# page-aligned in the file (as mingw-w64 writes them), debug sections included: a
# Velmora.exe with its 30 MiB of DWARF cost 30 MiB of resident memory for nothing.
# The DWARF goes to <program>.debug, and a debug link in the program finds it again.
find_program(VELMORA_OBJCOPY NAMES ${VELMORA_MINGW_PREFIX}-objcopy objcopy REQUIRED)

function(velmora_split_debug_info target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${VELMORA_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:${target}>
            $<TARGET_FILE_NAME:${target}>.debug
    COMMAND ${VELMORA_OBJCOPY} --strip-debug
            --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug $<TARGET_FILE_NAME:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    COMMENT "Moving ${target}'s debug information beside it"
    VERBATIM)
endfunction()
