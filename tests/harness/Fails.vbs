WScript.Echo "Dividing"
quotient = 1 / 0
WScript.Echo "PASSED"
