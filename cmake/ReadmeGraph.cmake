# cmake -DGRAPH=<build>/dependency-graph.txt -DREADME=README.md [-DUPDATE=ON] -P cmake/ReadmeGraph.cmake
# Checks that the README's library graph is the one CMake builds (the dependency-graph.txt that
# configuring writes); with UPDATE=ON it rewrites the README's block instead.
set(begin_marker "<!-- dependency graph: generated from CMake's targets by `cmake --build --preset default --target update-readme-graph`; edit the CMakeLists, not this block -->")
set(end_marker "<!-- end of dependency graph -->")

file(READ "${GRAPH}" graph)
file(READ "${README}" readme)
string(FIND "${readme}" "${begin_marker}" begin)
string(FIND "${readme}" "${end_marker}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${README} has no generated dependency graph block (its markers are missing).")
endif()
string(LENGTH "${begin_marker}" begin_length)
math(EXPR body_start "${begin} + ${begin_length}")
math(EXPR body_length "${end} - ${body_start}")
string(SUBSTRING "${readme}" ${body_start} ${body_length} current)
set(wanted "\n```\n${graph}```\n")

if(UPDATE)
  if(NOT current STREQUAL wanted)
    string(SUBSTRING "${readme}" 0 ${body_start} head)
    string(SUBSTRING "${readme}" ${end} -1 tail)
    file(WRITE "${README}" "${head}${wanted}${tail}")
    message(STATUS "README.md: dependency graph updated")
  endif()
elseif(NOT current STREQUAL wanted)
  message(FATAL_ERROR "README.md's dependency graph differs from CMake's. Run\n"
                      "  cmake --build --preset default --target update-readme-graph\n"
                      "and say in the README why any new edge is there. CMake's graph:\n${graph}")
endif()
