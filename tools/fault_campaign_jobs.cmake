# The same campaign days played on one thread and on several must print the same, byte
# for byte, and end with the same status: days are printed and counted in their order.
#   cmake -DCAMPAIGN=path/to/fault_campaign -P fault_campaign_jobs.cmake
foreach(jobs 1 3)
  execute_process(
    COMMAND "${CAMPAIGN}" 30 1 --show --jobs ${jobs}
    OUTPUT_VARIABLE out_${jobs}
    ERROR_VARIABLE err_${jobs}
    RESULT_VARIABLE status_${jobs})
endforeach()
if(NOT status_1 EQUAL status_3)
  message(FATAL_ERROR "--jobs 1 ended with ${status_1}, --jobs 3 with ${status_3}")
endif()
if(NOT out_1 STREQUAL out_3)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/fault_campaign_jobs1.txt" "${out_1}")
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/fault_campaign_jobs3.txt" "${out_3}")
  message(FATAL_ERROR "--jobs 1 and --jobs 3 printed differently: see fault_campaign_jobs1.txt "
                      "and fault_campaign_jobs3.txt in ${CMAKE_CURRENT_BINARY_DIR}")
endif()
string(LENGTH "${out_1}" printed)
if(printed LESS 10000)
  message(FATAL_ERROR "the days printed only ${printed} bytes:\n${out_1}${err_1}")
endif()
