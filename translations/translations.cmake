# The catalogues, built into the program's resources under :/translations: each
# translations/cellwright_<lang>.ts compiled by lrelease, and the pseudo-locale en_XA made
# from the German catalogue's source texts (every text longer, accented), for layout tests.
# Included from app/CMakeLists.txt, so that the resource belongs to cellwright_ui.
#
# lrelease comes from Debian's qt6-l10n-tools; Qt's CMake functions for it come with the far
# larger Qt tools development package, so the command is called directly.
find_program(CELLWRIGHT_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
             NO_DEFAULT_PATH REQUIRED)
find_program(CELLWRIGHT_LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
             NO_DEFAULT_PATH REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(CELLWRIGHT_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
file(GLOB CELLWRIGHT_CATALOGUES CONFIGURE_DEPENDS ${CELLWRIGHT_TRANSLATIONS_DIR}/cellwright_*.ts)
set(CELLWRIGHT_QM_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(CELLWRIGHT_PSEUDO_CATALOGUE ${CELLWRIGHT_QM_DIR}/cellwright_en_XA.ts)
add_custom_command(
  OUTPUT ${CELLWRIGHT_PSEUDO_CATALOGUE}
  COMMAND ${Python3_EXECUTABLE} ${CELLWRIGHT_TRANSLATIONS_DIR}/make_pseudo.py
          ${CELLWRIGHT_TRANSLATIONS_DIR}/cellwright_de.ts ${CELLWRIGHT_PSEUDO_CATALOGUE}
  DEPENDS ${CELLWRIGHT_TRANSLATIONS_DIR}/make_pseudo.py ${CELLWRIGHT_TRANSLATIONS_DIR}/cellwright_de.ts
  COMMENT "Making the pseudo-locale catalogue")

set(CELLWRIGHT_QM_FILES)
foreach(catalogue IN LISTS CELLWRIGHT_CATALOGUES CELLWRIGHT_PSEUDO_CATALOGUE)
  get_filename_component(name ${catalogue} NAME_WE)
  set(qm ${CELLWRIGHT_QM_DIR}/${name}.qm)
  add_custom_command(
    OUTPUT ${qm}
    COMMAND ${CELLWRIGHT_LRELEASE} -silent -nounfinished ${catalogue} -qm ${qm}
    DEPENDS ${catalogue}
    COMMENT "Compiling ${name}.qm")
  list(APPEND CELLWRIGHT_QM_FILES ${qm})
endforeach()
# Stored whole, so that the catalogue in use is read in place from the program's pages.
qt_add_resources(cellwright_ui translations
  PREFIX /translations
  BASE ${CELLWRIGHT_QM_DIR}
  FILES ${CELLWRIGHT_QM_FILES}
  OPTIONS --no-compress)
