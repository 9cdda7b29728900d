# cmake -DBIN=DIR -DTEMPLATE=sw.js -P ServiceWorker.cmake: writes DIR/sw.js with
# the build named by a hash of every file it caches, so a new build gets a new
# cache and the old one is removed.
set(hashes "")
foreach(f index.html page.js page.css manifest.webmanifest icon-48.png icon-192.png icon-512.png
          gridiron.js gridiron.wasm gridiron.data)
  if(NOT EXISTS ${BIN}/${f})
    message(FATAL_ERROR "the offline copy needs ${BIN}/${f}")
  endif()
  file(SHA256 ${BIN}/${f} h)
  string(APPEND hashes "${h}")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 GRIDIRON_BUILD)
configure_file(${TEMPLATE} ${BIN}/sw.js @ONLY)
