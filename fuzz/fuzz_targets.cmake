# The fuzz targets: one per reader of outside input, each in <name>_fuzz.cc with a seed
# corpus in corpus/<name>/. Read by the fuzz build and by the tests that run them.
set(VELMORA_FUZZ_TARGETS
  clock_text
  journal_file
  meeting_file
  odds
  patwin_def
  race_card
  result
  scenario
  settings_file
  text_codec
  ticket
  ticket_log)
