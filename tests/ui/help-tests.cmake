# Tests of the help window and the about window; included from tests/, so paths are relative to it.
kronolis_add_test(ui_HelpWindowsTest GUI SOURCES ui/HelpWindowsTest.cpp LIBS kronolis_ui Qt6::Test)
# The help text that ships with the program, read where the program reads it.
target_compile_definitions(ui_HelpWindowsTest PRIVATE KRONOLIS_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
