WScript.Echo "PASSED"
