# Writes OUTPUT, a C++ source whose velmora::resources::HelpDocument() gives the bytes of
# INPUT (help.html) as they are: the program quotes the page's explanations of each step.
# Run as: cmake -DINPUT=help.html -DOUTPUT=help_document.cc -P embed_help.cmake
file(READ "${INPUT}" text)
set(close ")velmora_doc\"")
string(FIND "${text}" "${close}" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds ${close}, which would end the raw string early")
endif()
file(WRITE "${OUTPUT}.new"
  "// Made at build time from ${INPUT}; do not edit.\n"
  "#include \"resources/help_document.h\"\n\n"
  "namespace velmora::resources {\n\n"
  "std::string_view HelpDocument() {\n"
  "  static constexpr char kText[] = R\"velmora_doc(${text}${close};\n"
  "  return {kText, sizeof kText - 1};\n"
  "}\n\n"
  "}  // namespace velmora::resources\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
