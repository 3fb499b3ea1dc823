include(CMakePackageConfigHelpers)

install(EXPORT VelmoraTargets NAMESPACE Velmora:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Velmora)
configure_package_config_file(cmake/VelmoraConfig.cmake.in
    "${PROJECT_BINARY_DIR}/VelmoraConfig.cmake"
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Velmora)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/VelmoraConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/VelmoraConfig.cmake" "${PROJECT_BINARY_DIR}/VelmoraConfigVersion.cmake"
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Velmora)
install(FILES "${VELMORA_GENERATED_DIR}/core/BuildInfoValues.h"
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velmora/core)
