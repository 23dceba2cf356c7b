# The program's catalogs: one .ts file a language, kept up to date with lupdate from every
# source under src/ (and the desktop entry's texts), compiled with lrelease at build time and
# embedded into `target` under :/i18n.
#
#   cmake --build build --target update_translations   # lupdate: new texts into the .ts files
#
# The test catalogs_complete fails while any catalog has an unfinished or a vanished entry.
#
# lupdate runs with -no-obsolete (texts gone from the sources leave the catalogs) and without
# source locations (the catalogs do not change when code moves).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VELQORA_CATALOGS
    ${PROJECT_SOURCE_DIR}/translations/velqora_ar.ts
    ${PROJECT_SOURCE_DIR}/translations/velqora_fa.ts
    ${PROJECT_SOURCE_DIR}/translations/velqora_tr.ts
    CACHE INTERNAL "The program's catalogs")

function(velqora_add_catalogs target)
  file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  qt_add_translations(${target}
    TS_FILES ${VELQORA_CATALOGS}
    SOURCES ${translated_sources}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
    LUPDATE_OPTIONS -locations none -no-obsolete -silent
    LRELEASE_OPTIONS -silent
    RESOURCE_PREFIX /i18n)
endfunction()
