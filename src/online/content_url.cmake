# The base URL the game starts with (the content server's folder of this game). Its path ends
# in "adv/vendaro/" and it must end with "/": file names are appended to it.
set(MVX_CONTENT_URL "http://127.0.0.1:8731/adv/vendaro/" CACHE STRING "Base URL of the content server")
if(NOT MVX_CONTENT_URL MATCHES "^https?://[^\"\\\\]*/$")
  message(FATAL_ERROR "MVX_CONTENT_URL must be an http(s) URL ending with \"/\"")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/content_url.h.in ${CMAKE_BINARY_DIR}/generated/content_url.h @ONLY)
