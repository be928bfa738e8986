# The suite's messages in other languages: translations/kelqal_<language>.ts,
# compiled to .qm files beside the reference data (data/translations at the top of
# a build tree, <datadir>/kelqal/translations in an install tree), where
# kel::InstallKelTranslations (platform/KelTranslations.h) finds them.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(KEL_TS_FILES
  ${PROJECT_SOURCE_DIR}/translations/kelqal_de.ts
  ${PROJECT_SOURCE_DIR}/translations/kelqal_fr.ts
)
# The folders whose texts the translations cover.
set(KEL_TRANSLATED_FOLDERS platform common numtext calendar values uisettings editors inspector
    inspectorlinks demo designer)

set_source_files_properties(${KEL_TS_FILES} PROPERTIES
  OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/data/translations)
add_custom_target(kel_translations ALL)
qt_add_lrelease(kel_translations TS_FILES ${KEL_TS_FILES} QM_FILES_OUTPUT_VARIABLE KEL_QM_FILES)
install(FILES ${KEL_QM_FILES} DESTINATION ${KEL_INSTALL_DATADIR}/translations)
