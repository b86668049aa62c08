<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">
<html>
<head>
<title>Sun and Moon Data for One Day</title>
<meta http-equiv="Content-Type" content="text/html; charset=ISO-8859-1">
</head>
<body>
<h4>U.S. Naval Observatory<br>Astronomical Applications Department</h4>
<h3>Sun and Moon Data for One Day</h3>
 <p>The following information is provided for Nimbrel (longitude W71.0, latitude N42.3): </p>
 <pre>
        @WD0@
        @DAYMONTHYEAR@       Eastern Standard Time

                         <strong>SUN</strong>
        Begin civil twilight      06:38
        Sunrise                   07:08
        Sun transit               11:38
        Sunset                    16:12
        End civil twilight        16:43

                         <strong>MOON</strong>
        Moonrise                  09:38
        Moonset                   19:21
 </pre>

 <p>Phase of the Moon on @DAYMONTH@:    &nbsp; waxing crescent
 with 9% of the Moon's visible disk illuminated. </p>

 <p>New Moon on @NEWMOON@ at 00:52 (Universal Time - 5h). </p>
</body>
</html>
