# moc's dependency file only lists the files it has already seen, so a file
# added to a globbed target would not be moc'ed until a clean build. When the
# list of a target's files changes, drop its autogen stamp so moc runs again.
function(orvan_automoc_nuovi_file target)
  string(MD5 firma "${ARGN}")
  set(variabile "ORVAN_FIRMA_SORGENTI_${target}")
  if(DEFINED ${variabile} AND NOT "${${variabile}}" STREQUAL "${firma}")
    get_target_property(cartella ${target} BINARY_DIR)
    file(REMOVE "${cartella}/${target}_autogen/timestamp")
  endif()
  set(${variabile} "${firma}" CACHE INTERNAL "")
endfunction()
