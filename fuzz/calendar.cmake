# Calendar text and the country file: whatever a user types or a file holds, only
# the documented errors escape and what is formatted reads back the same.
foreach(target date_text time_text currency_text country_xml)
  kel_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/calendar/${target}.cpp
                 DEPENDS kel_calendar)
endforeach()
