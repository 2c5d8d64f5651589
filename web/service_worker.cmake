# Writes the service worker from its template: the files it precaches (FILES, in FOLDER) with the SHA-256
# of each, and the name of their cache, made of a hash of all of them, so that any change to any file is
# a new build.
set(hashes "")
set(entries "")
foreach(name IN LISTS FILES)
  file(SHA256 "${FOLDER}/${name}" file_hash)
  string(APPEND hashes "${name} ${file_hash}\n")
  list(APPEND entries "  './${name}': '${file_hash}',")
endforeach()
string(SHA256 build_hash "${hashes}")
string(SUBSTRING "${build_hash}" 0 16 CABLORA_BUILD)
list(JOIN entries "\n" CABLORA_PRECACHED)
configure_file("${TEMPLATE}" "${FOLDER}/service-worker.js" @ONLY)
