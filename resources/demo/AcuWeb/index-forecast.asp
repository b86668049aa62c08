<html>
<head><title>AccuWeather.com forecast for Buffalo, NY (sample)</title></head>
<body>
<h2>Buffalo, NY (14201)</h2>
<p>This is Nimbrel's AccuWeather sample set, played by a local server: no page of the real service is reached.
Nimbrel's own window shows the forecast of the sample feed.</p>
</body>
</html>
