# Values that describe this build, read from git and the clock when CMake configures.
set(VELMORA_TARGET_PLATFORM "Android" CACHE STRING "Platform reported to the online service")
set(VELMORA_RELEASE_TYPE "" CACHE STRING "Production or Development; empty picks by build type")
set(VELMORA_BUILD_NUMBER "" CACHE STRING "Build number; empty takes the commit count")

find_package(Git QUIET)
set(velmora_commit_hash "")
set(velmora_commit_time "")
set(velmora_commit_count "")
if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse HEAD
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE velmora_commit_hash
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_failed)
    if(git_failed)
        set(velmora_commit_hash "")
    else()
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE velmora_commit_time
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-list --count HEAD
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE velmora_commit_count
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
endif()

set(VELMORA_HAS_BUILD_VALUES false)
if(velmora_commit_hash MATCHES "^[0-9a-f]+$" AND velmora_commit_time MATCHES "^[0-9]+$")
    set(VELMORA_HAS_BUILD_VALUES true)
endif()
string(LENGTH "${velmora_commit_hash}" hash_length)
if(NOT hash_length EQUAL 40)
    set(VELMORA_HAS_BUILD_VALUES false)
endif()
if(NOT VELMORA_HAS_BUILD_VALUES)
    set(velmora_commit_hash "")
    set(velmora_commit_time "0")
endif()

if(VELMORA_BUILD_NUMBER MATCHES "^[1-9][0-9]*$")
    set(velmora_build_number "${VELMORA_BUILD_NUMBER}")
elseif(velmora_commit_count MATCHES "^[1-9][0-9]*$")
    set(velmora_build_number "${velmora_commit_count}")
else()
    set(velmora_build_number "1")
endif()

if(VELMORA_RELEASE_TYPE STREQUAL "")
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        set(velmora_release_type "Production")
    else()
        set(velmora_release_type "Development")
    endif()
else()
    set(velmora_release_type "${VELMORA_RELEASE_TYPE}")
endif()

string(TIMESTAMP velmora_build_time "%s" UTC)

set(VELMORA_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/cmake/BuildInfoValues.h.in"
    "${VELMORA_GENERATED_DIR}/core/BuildInfoValues.h" @ONLY)
