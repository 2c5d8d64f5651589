# Run by cpack after it has staged the installed files: the Debian package's changelog, signed by the
# package's maintainer as cpack knows it (a build setting, or `cpack -D` for one package).
set(CABLORA_MAINTAINER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
set(PROJECT_VERSION "${CPACK_PACKAGE_VERSION}")
set(doc_folder "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
configure_file("${CPACK_CABLORA_CHANGELOG_TEMPLATE}" "${doc_folder}/changelog" @ONLY)
# gzip -9n: no name or time inside, so the same sources give the same bytes.
execute_process(COMMAND gzip -9nf "${doc_folder}/changelog" COMMAND_ERROR_IS_FATAL ANY)
