# Every dependency comes from a Debian 12 package (scripts/setup-deps installs them).
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(TBB REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# The ImGui OpenGL backend calls GL directly; stb writes the window's screenshots.
find_package(OpenGL REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(CURL REQUIRED)

# Recast/Detour ship headers and libraries without a CMake package.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(velkaro_recast INTERFACE)
target_include_directories(velkaro_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(velkaro_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# Dear ImGui comes as sources plus a shared library in Debian.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)
add_library(velkaro_imgui INTERFACE)
target_include_directories(velkaro_imgui SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR})
target_link_libraries(velkaro_imgui INTERFACE ${IMGUI_LIBRARY})

if(VELKARO_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VELKARO_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
