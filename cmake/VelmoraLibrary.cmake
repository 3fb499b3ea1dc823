# velmora_library(target DIRS dir...): a library from every source under the given folders of src/,
# with its headers installed under include/velmora/ in the same layout.
function(velmora_library target)
    cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
        file(GLOB_RECURSE dir_headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.h")
        list(APPEND sources ${dir_sources})
        foreach(header IN LISTS dir_headers)
            file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${header}")
            get_filename_component(rel_dir "${rel}" DIRECTORY)
            install(FILES "${header}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/velmora/${rel_dir}")
        endforeach()
    endforeach()
    add_library(${target} ${sources})
    add_library(Velmora::${target} ALIAS ${target})
    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>"
        "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>"
        "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/velmora>")
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${target})
    install(TARGETS ${target} EXPORT VelmoraTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
