@echo off
rem Sets the office's ZOK monitor settings at start-up, as Group Policy or a software-distribution
rem tool runs a start-up script. Copy it beside zok-settings.exe (which changes the zok.zok beside
rem itself), put the office's settings on the line below, and have every machine run it: it writes
rem only what differs, so the first run changes a file and every later one leaves it alone.
rem Settings given to the script are set as well, after the office's.
rem
rem Its exit status is the one of zok-settings.exe: 0 done (changed or already as asked), 3 a value
rem refused and nothing written, 4 the file could not be read or written; "zok-settings /?" lists
rem them all. What changed is written to standard output, for the tool's log.
setlocal

"%~dp0zok-settings.exe" set MemUpdate=10 CPULimit=80 BackColor=#102030 LogEnabled=on "LogFile=C:\ZOK\zok.log" %*
set status=%ERRORLEVEL%
if not "%status%"=="0" echo The office's ZOK settings were not set: zok-settings ended with status %status%. 1>&2
exit /b %status%
