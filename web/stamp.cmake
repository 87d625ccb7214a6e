# Copies the page's static files next to the build and writes the service worker with
# a hash of the built files in its cache name (cmake -DWEB_DIR=... -DWWW=... -P stamp.cmake).
set(hashed "")
foreach(name index.html index.js index.wasm)
  file(MD5 ${WWW}/${name} sum)
  string(APPEND hashed ${sum})
endforeach()
string(MD5 BUILD_ID "${hashed}")
string(SUBSTRING ${BUILD_ID} 0 12 BUILD_ID)
foreach(name manifest.webmanifest icon-192.png icon-512.png)
  configure_file(${WEB_DIR}/${name} ${WWW}/${name} COPYONLY)
endforeach()
configure_file(${WEB_DIR}/sw.js ${WWW}/sw.js @ONLY)
