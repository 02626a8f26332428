# Tests of the readers of outside input; included from tests/, so paths are relative to it.
kronolis_add_test(ui_NumberTextTest SOURCES ui/NumberTextTest.cpp LIBS kronolis_input)
kronolis_add_test(ui_TreeFileTest SOURCES ui/TreeFileTest.cpp LIBS kronolis_input)
kronolis_add_test(ui_HelpTextTest SOURCES ui/HelpTextTest.cpp LIBS kronolis_input)
kronolis_add_test(ui_TokenReaderTest SOURCES ui/TokenReaderTest.cpp LIBS kronolis_input)
