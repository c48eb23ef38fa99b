# nlohmann-json, header only, from Debian's nlohmann-json3-dev. A cross build must not see the
# host's /usr/include, so it gets a folder of its own that holds nlohmann's headers alone.
if(CMAKE_CROSSCOMPILING)
    find_path(ZALVON_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(zalvon_nlohmann_only ${CMAKE_BINARY_DIR}/nlohmann-only)
    file(COPY ${ZALVON_NLOHMANN_INCLUDE}/nlohmann DESTINATION ${zalvon_nlohmann_only})
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${zalvon_nlohmann_only})
else()
    find_package(nlohmann_json 3.10 REQUIRED)
endif()
