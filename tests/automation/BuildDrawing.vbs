' Builds a small flow chart in the idioms of a script, in millimetres and without a window.
Option Explicit

Const ovkRectangle = 1, ovkEllipse = 3, ovkLink = 10000

Sub Expect(actual, expected, what)
    If actual <> expected Then
        WScript.Echo what & ": " & actual & " instead of " & expected
        WScript.Quit 1
    End If
End Sub

Function NamesIn(collection)
    Dim item
    For Each item In collection
        NamesIn = NamesIn & item.Name & " "
    Next
End Function

Dim draw, page, shapes, shape, i
Set draw = CreateObject("ORVEKDRAW20.ORVEKDrawCtrl")
Set page = draw.ActivePage
Set shapes = page.Shapes

For i = 1 To 3
    Set shape = shapes.Add(ovkRectangle, 10, 40 * i, 60, 40 * i + 20)
    shape.Name = "Step" & i
    shape.Fill.Color = RGB(255, 255, 50 * i)
Next
Expect NamesIn(shapes), "Step1 Step2 Step3 ", "For Each"

' Default members
Expect shapes(2).Name, "Step2", "Item by position"
Expect page.Shapes("Step3").Top, 120, "Item by name, through the property"
Expect shapes(1).Fill + 0, RGB(255, 255, 50), "the colour of a fill"
Expect shapes.AddText("Start", 70, 40).Text & "", "Start", "the plain text"
Expect page.VertGuidelines.Add(35) + 0, 35, "the position of a guideline"

' Arrays, as literals and as variables
Dim wanted, xs(2), ys(2), vertex, points
wanted = Array("Step3", 1)
shapes.Range(wanted).Select
Expect NamesIn(page.Selection.ShapeRange), "Step1 Step3 ", "a range from an array"
shapes.Range(Array(1, 2)).Line.Width = 2
Expect shapes(2).Line.Width, 2, "a setting through a range"
Expect shapes.Range().Count, 4, "the range of all shapes"

xs(0) = 0 : xs(1) = 65536 : xs(2) = 32768.0
ys(0) = 0 : ys(1) = 0 : ys(2) = 65536
For Each vertex In shapes.AddPolygon(100, 10, 140, 50, xs, ys, True).Vertices
    points = points & vertex.x & "," & vertex.y & " "
Next
Expect points, "0,0 65536,0 32768,65536 0,0 ", "a closed polygon"

Set shape = shapes.AddConnection(shapes(1).ID, shapes(2).ID)
Expect shape.Type, ovkLink, "the type of a connector"
Expect shape.Connection.Destination.Name, "Step2", "the end of a connector"

' By-reference arguments
Dim x1, y1, x2, y2
shapes.Range(Array(1, 3)).GetBoundingRect x1, y1, x2, y2
Expect x1 & " " & y1 & " " & x2 & " " & y2, "10 40 60 140", "the bounds of a range"

' Errors
Dim failure
On Error Resume Next
shapes.Add ovkEllipse, 10, 10, 10, 50
failure = Err.Number & " " & Err.Description
On Error GoTo 0
Expect failure, "30007 Attempt To Create Zero Size Shape", "an error"

For Each shape In shapes
    shape.Delete
Next
Expect shapes.Count, 0, "deleting within For Each"

Set draw = Nothing
On Error Resume Next
i = shapes.Count
failure = Err.Number
On Error GoTo 0
Expect failure, 30014, "an object that outlives the control"

WScript.Echo "PASSED"
