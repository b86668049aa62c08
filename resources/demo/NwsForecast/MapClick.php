<!doctype html public "-//W3C//DTD HTML 4.0 Transitional//EN">
<html><head><title>7-Day Forecast for Latitude 42.36&deg;N and Longitude 71.01&deg;W (Text-Only)</title></head>
<body bgcolor="#FFFFFF" text="#000000">
<table width="800" border="0" align="center" cellpadding="0" cellspacing="0"><tr valign="top"><td width="80%"><font size="3"><b>NWS Forecast for: Boston MA</b></font><br>Issued by: National Weather Service Boston, MA<br><b>Last Update: </b>@ISSUED@</td></tr>
</table>
<table width="800" border="0" align="center" cellpadding="0" cellspacing="0">
<tr valign="top"><td colspan="2" valign="top" align="left"><br>
<b>Today: </b>Snow likely, mainly after 11am.  Cloudy, with a high near 34. Northeast wind 15 to 20 mph.  Chance of precipitation is 80%. New snow accumulation of 1 to 3 inches possible.<br>
<br>
<b>Tonight: </b>Snow showers likely.  Mostly cloudy, with a low around 22. Chance of precipitation is 60%.<br><br><b>@WD1@: </b>A chance of snow before 10am.  Mostly cloudy, with a high near 31.<br>
<br>
<b>@WD1@ Night: </b>Mostly cloudy, with a low around 19.<br>
<br>
<b>@WD2@: </b>Partly sunny, with a high near 38.<br>
<br>
<b>@WD2@ Night: </b>Partly cloudy, with a low around 29.<br>
<br>
<b>@WD3@: </b>Mostly cloudy, with a high near 45.<br>
<br>
<b>@WD3@ Night: </b>Rain likely.  Cloudy, with a low around 33. Chance of precipitation is 60%.<br>
<br>
<b>@WD4@: </b>Rain.  High near 41. Chance of precipitation is 70%.<br>
<br>
<b>@WD4@ Night: </b>Mostly clear, with a low around 27.<br>
<br>
<b>@WD5@: </b>Sunny, with a high near 36.<br>
<br>
<b>@WD5@ Night: </b>Cloudy, with a low around 24.<br>
<br>
<b>@WD6@: </b>A chance of rain showers.  Mostly cloudy, with a high near 40. Chance of precipitation is 40%.<br>
<br>
<b>@WD6@ Night: </b>A chance of rain.  Cloudy, with a low around 30.<br>
<br>
<hr><br></td></tr>
</table>
<table width="800" border="0" align="center"><tr><td colspan="2" align="left"><b>Point Forecast:</b> Boston MA<br>&nbsp;42.36&deg;N 71.01&deg;W<br></td></tr>
</table>
</body>
</html>
