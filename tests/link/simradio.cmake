# The simulated radio as a library, shared by the link tests, the standalone hrx_simradio
# tool, the benches and any other test program that needs a radio on a pseudo-terminal:
# #include "simradio.h". Included from here and, when the tests are off, from the benches.
if(NOT TARGET hrx_simradio_support)
  add_library(hrx_simradio_support STATIC ${CMAKE_CURRENT_LIST_DIR}/simradio.cpp
              ${CMAKE_CURRENT_LIST_DIR}/simrecords.cpp
              ${CMAKE_CURRENT_LIST_DIR}/simupdate.cpp)
  target_include_directories(hrx_simradio_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(hrx_simradio_support PUBLIC hrx_codec hrx_link Qt6::Core)
endif()
