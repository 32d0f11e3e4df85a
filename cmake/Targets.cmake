include(GoogleTest)

# Every source below FOLDER but a main.cpp.
function(tarkon_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarkon_library(NAME FOLDER [PUBLIC libraries...] [PRIVATE libraries...])
# Its headers are included by their path from the calling folder: "rules/state/unit.hpp".
function(tarkon_library name folder)
    tarkon_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} ${ARGN})
endfunction()

# tarkon_program(NAME FOLDER libraries...): a program in build/bin/ from the folder's main.cpp.
function(tarkon_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# tarkon_tests(FOLDER libraries...): the program FOLDER_tests from the folder's sources.
function(tarkon_tests folder)
    tarkon_sources(sources ${folder})
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder}_tests PRIVATE GTest::gmock GTest::gtest_main ${ARGN})
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# tarkon_benchmark(NAME libraries...): the program NAME_bench from NAME_bench.cpp.
function(tarkon_benchmark name)
    add_executable(${name}_bench ${name}_bench.cpp)
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_bench PRIVATE benchmark::benchmark_main ${ARGN})
endfunction()
