# RapidJSON, header only, from Debian's rapidjson-dev. A cross build must not see the host's
# /usr/include, so it gets a folder of its own that holds RapidJSON's headers alone.
add_library(zalvon_rapidjson INTERFACE)
if(CMAKE_CROSSCOMPILING)
    find_path(ZALVON_RAPIDJSON_INCLUDE rapidjson/reader.h PATHS /usr/include
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(zalvon_rapidjson_only ${CMAKE_BINARY_DIR}/rapidjson-only)
    file(COPY ${ZALVON_RAPIDJSON_INCLUDE}/rapidjson DESTINATION ${zalvon_rapidjson_only})
    target_include_directories(zalvon_rapidjson SYSTEM INTERFACE ${zalvon_rapidjson_only})
else()
    find_path(ZALVON_RAPIDJSON_INCLUDE rapidjson/reader.h REQUIRED)
    target_include_directories(zalvon_rapidjson SYSTEM INTERFACE ${ZALVON_RAPIDJSON_INCLUDE})
endif()
