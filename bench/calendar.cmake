# Date and time parsing against Qt's fixed-format parsers, and loading the time
# zones against one listing of the tz database.
kel_add_bench(calendar_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/calendar/CalendarBench.cpp
              DEPENDS kel_calendar)
