# The deck reader's tests make their presentations with the works tests'
# archive helpers (Debian's zip, Python's zipfile) and crafted archives, and
# run the real unzip on them.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/works/WorksFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/works)
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_CRAFTED_DOCUMENTS="${CMAKE_SOURCE_DIR}/tests/cuewell/works/crafted_documents.py")
# The tests of the real LibreOffice (a few seconds each: it saves the decks
# and converts them) run as an entry of their own, beside the others.
tavro_test_entry(${TEST_TARGET} libreoffice
    "PowerPointFileTest.ADeckSavedByLibreOfficeImpress:LibreOfficeTest.TheReal*:DeckReadingTest.ADeckSaved*:DeckReadingTest.AFortySlide*")
