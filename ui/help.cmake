# The help window and the about window.
target_sources(kronolis_ui PRIVATE Help1.cpp Help1.h Help2.cpp Help2.h)
