# Writes the GLSL files into one C++ source as raw strings, so the shaders ship inside the
# binary (no asset lookup on Android) yet stay editable as plain files.
# Usage: cmake -DOUTPUT=<file.cpp> -DINPUTS="a.vert;b.frag" -P EmbedShaders.cmake
set(content "// Generated from Engine/Render/Shaders by EmbedShaders.cmake; edit the .glsl/.vert/.frag files.\n#include \"Engine/Render/Internal/ShaderSources.h\"\n\nnamespace engine::shaders {\n")
foreach(input IN LISTS INPUTS)
  get_filename_component(name ${input} NAME)
  string(REGEX REPLACE "[^A-Za-z0-9]" "_" symbol ${name})
  file(READ ${input} body)
  string(APPEND content "const char* const k_${symbol} = R\"GLSL(${body})GLSL\";\n")
endforeach()
string(APPEND content "}  // namespace engine::shaders\n")
file(WRITE ${OUTPUT}.tmp "${content}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
