# Writes the service worker from its template: the files it precaches (FILES, in FOLDER) and the name of
# their cache, made of a hash of all their contents, so that any change to any of them is a new build.
set(hashes "")
foreach(name IN LISTS FILES)
  file(SHA256 "${FOLDER}/${name}" file_hash)
  string(APPEND hashes "${name} ${file_hash}\n")
endforeach()
string(SHA256 build_hash "${hashes}")
string(SUBSTRING "${build_hash}" 0 16 CABLORA_BUILD)
list(TRANSFORM FILES PREPEND "'./")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " CABLORA_PRECACHED)
configure_file("${TEMPLATE}" "${FOLDER}/service-worker.js" @ONLY)
