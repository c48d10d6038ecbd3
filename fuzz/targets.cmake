# The fuzz targets, one per reader of outside input: the target's name (its source is
# fuzz/<name>_fuzz.cpp), the folder of its seeds under the source tree, and the libraries it
# links besides hrx_files. The file that includes this one defines
#   hrx_fuzz_target(name SEEDS folder LIBS libraries...)
# to build the target its own way: with libFuzzer (fuzz/CMakeLists.txt) or with the replay
# main of the tests (fuzz/replay.cmake). scripts/fuzz reads the names and seed folders here.
hrx_fuzz_target(filereader SEEDS tests/files/corpus LIBS)
hrx_fuzz_target(siblingreader SEEDS tests/sibling/corpus
                LIBS hrx_sibling_k506tr hrx_sibling_hrx4n3 hrx_sibling_k512trii hrx_sibling_k512tr)
hrx_fuzz_target(csvfile SEEDS fuzz/corpus/csvfile LIBS hrx_exchange_csv)
hrx_fuzz_target(csvlistset SEEDS fuzz/corpus/csvlistset LIBS hrx_exchange_csv)
hrx_fuzz_target(appdatalist SEEDS fuzz/corpus/appdatalist LIBS hrx_exchange_appdata)
hrx_fuzz_target(appdatajson SEEDS fuzz/corpus/appdatajson LIBS hrx_exchange_appdata)
hrx_fuzz_target(aprslog SEEDS fuzz/corpus/aprslog LIBS hrx_aprs)
hrx_fuzz_target(elementsets SEEDS fuzz/corpus/elementsets LIBS hrx_satellite)
hrx_fuzz_target(satellitecsv SEEDS fuzz/corpus/satellitecsv LIBS hrx_satellite)
hrx_fuzz_target(updateproject SEEDS fuzz/corpus/updateproject LIBS hrx_tools_update)
hrx_fuzz_target(pictures SEEDS fuzz/corpus/pictures LIBS hrx_tools_pictures)
hrx_fuzz_target(voicelist SEEDS fuzz/corpus/voicelist LIBS hrx_tools_voice)
hrx_fuzz_target(settings SEEDS fuzz/corpus/settings LIBS hrx_shell hrx_tools_voice hrx_link)
hrx_fuzz_target(radioimage SEEDS fuzz/corpus/radioimage LIBS hrx_link hrx_codec)
