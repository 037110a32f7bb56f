add_library(dunvik_pictures STATIC ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp)
target_link_libraries(dunvik_pictures PUBLIC dunvik_ui)
