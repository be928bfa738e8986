# Calendar text and the country file: whatever a user types or a file holds, only
# the documented errors escape and what is formatted reads back the same.
foreach(target date_text time_text currency_text country_xml money_text)
  kel_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/calendar/${target}.cpp
                 DEPENDS kel_calendar)
endforeach()
# Dates in the caller's formats, down to the settings store's reads of them.
kel_add_fuzzer(date_format_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/calendar/date_format_text.cpp
               DEPENDS kel_calendar kel_uisettings_store)
