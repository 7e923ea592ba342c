' The least that a script host must be able to do with the registered control.
Option Explicit

Sub Check(condition, what)
    If Not condition Then
        WScript.Echo "Failed: " & what
        WScript.Quit 1
    End If
End Sub

Dim draw, size
Set draw = CreateObject("ORVEKDRAW20.ORVEKDrawCtrl")
Check draw.ObjType = 1, "ObjType"
Check draw.Root Is draw, "Root"

size = 250
draw.zoom = size
Check draw.Zoom = 250, "a variable as the value, and a name in lower case"
draw.PaperColor = RGB(1, 2, 3)
Check draw.PaperColor + 1 = &H30202, "arithmetic on a colour"

On Error Resume Next
draw.CurrentShapeType = 13
Dim number, description
number = Err.Number
description = Err.Description
On Error GoTo 0
Check number = 30003 And description = "Invalid Parameter", "the error: " & number & " " & description

WScript.Echo "PASSED"
