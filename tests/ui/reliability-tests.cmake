# Long and deep uses of the main window; included from tests/, so paths are relative to it.
kronolis_add_test(ui_SoakTest GUI SOURCES ui/SoakTest.cpp LIBS kronolis_ui Qt6::Test)
kronolis_add_test(ui_DeepTreesTest GUI SOURCES ui/DeepTreesTest.cpp LIBS kronolis_ui Qt6::Test)
target_compile_definitions(ui_SoakTest PRIVATE KRONOLIS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The soak's ticks unless KRONOLIS_SOAK_TICKS says otherwise: fewer under the sanitizers,
# which are several times slower, so that it stays well within a minute there too.
if(KRONOLIS_SANITIZE)
  target_compile_definitions(ui_SoakTest PRIVATE KRONOLIS_SOAK_TICKS_DEFAULT=2000)
else()
  target_compile_definitions(ui_SoakTest PRIVATE KRONOLIS_SOAK_TICKS_DEFAULT=20000)
endif()
