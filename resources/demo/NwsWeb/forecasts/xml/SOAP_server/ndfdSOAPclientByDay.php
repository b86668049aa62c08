<?xml version="1.0"?>
<dwml version="1.0" xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="http://graphical.weather.gov/xml/DWMLgen/schema/DWML.xsd">
  <head>
    <product srsName="WGS 1984" concise-name="dwmlByDay" operational-mode="official">
      <title>NOAA's National Weather Service Forecast by 12 Hour Period</title>
      <field>meteorological</field>
      <category>forecast</category>
      <creation-date refresh-frequency="PT1H">@NOWZ@</creation-date>
    </product>
    <source>
      <more-information>@fakewx:NwsWeb@/</more-information>
      <production-center>Meteorological Development Laboratory<sub-center>Product Generation Branch</sub-center></production-center>
      <disclaimer>@fakewx:NwsWeb@/</disclaimer>
      <credit>@fakewx:NwsWeb@/</credit>
      <credit-logo>@fakewx:NwsWeb@/images/xml_logo.gif</credit-logo>
      <feedback>@fakewx:NwsWeb@/</feedback>
    </source>
  </head>
  <data>
    <location>
      <location-key>point1</location-key>
      <point latitude="42.36" longitude="-71.01"/>
    </location>
    <moreWeatherInformation applicable-location="point1">@fakewx:NwsForecast@/MapClick.php?textField1=42.36&amp;textField2=-71.01</moreWeatherInformation>
    <time-layout time-coordinate="local" summarization="24hourly">
      <layout-key>k-p24h-n7-1</layout-key>
      <start-valid-time>@D0@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D0@T18:00:00@TZ@</end-valid-time>
      <start-valid-time>@D1@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D1@T18:00:00@TZ@</end-valid-time>
      <start-valid-time>@D2@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D2@T18:00:00@TZ@</end-valid-time>
      <start-valid-time>@D3@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D3@T18:00:00@TZ@</end-valid-time>
      <start-valid-time>@D4@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D4@T18:00:00@TZ@</end-valid-time>
      <start-valid-time>@D5@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D5@T18:00:00@TZ@</end-valid-time>
      <start-valid-time>@D6@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D6@T18:00:00@TZ@</end-valid-time>
    </time-layout>
    <time-layout time-coordinate="local" summarization="24hourly">
      <layout-key>k-p24h-n7-2</layout-key>
      <start-valid-time>@D0@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D1@T06:00:00@TZ@</end-valid-time>
      <start-valid-time>@D1@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D2@T06:00:00@TZ@</end-valid-time>
      <start-valid-time>@D2@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D3@T06:00:00@TZ@</end-valid-time>
      <start-valid-time>@D3@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D4@T06:00:00@TZ@</end-valid-time>
      <start-valid-time>@D4@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D5@T06:00:00@TZ@</end-valid-time>
      <start-valid-time>@D5@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D6@T06:00:00@TZ@</end-valid-time>
      <start-valid-time>@D6@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D7@T06:00:00@TZ@</end-valid-time>
    </time-layout>
    <time-layout time-coordinate="local" summarization="12hourly">
      <layout-key>k-p12h-n14-3</layout-key>
      <start-valid-time period-name="Today">@D0@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D0@T18:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="Tonight">@D0@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D1@T06:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD1@">@D1@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D1@T18:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD1@ Night">@D1@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D2@T06:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD2@">@D2@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D2@T18:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD2@ Night">@D2@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D3@T06:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD3@">@D3@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D3@T18:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD3@ Night">@D3@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D4@T06:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD4@">@D4@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D4@T18:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD4@ Night">@D4@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D5@T06:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD5@">@D5@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D5@T18:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD5@ Night">@D5@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D6@T06:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD6@">@D6@T06:00:00@TZ@</start-valid-time>
      <end-valid-time>@D6@T18:00:00@TZ@</end-valid-time>
      <start-valid-time period-name="@WD6@ Night">@D6@T18:00:00@TZ@</start-valid-time>
      <end-valid-time>@D7@T06:00:00@TZ@</end-valid-time>
    </time-layout>
    <parameters applicable-location="point1">
      <temperature type="maximum" units="Fahrenheit" time-layout="k-p24h-n7-1">
        <name>Daily Maximum Temperature</name>
        <value>34</value>
        <value>31</value>
        <value>38</value>
        <value>45</value>
        <value>41</value>
        <value>36</value>
        <value xsi:nil="true"/>
      </temperature>
      <temperature type="minimum" units="Fahrenheit" time-layout="k-p24h-n7-2">
        <name>Daily Minimum Temperature</name>
        <value>22</value>
        <value>19</value>
        <value>29</value>
        <value>33</value>
        <value>27</value>
        <value>24</value>
        <value xsi:nil="true"/>
      </temperature>
      <probability-of-precipitation type="12 hour" units="percent" time-layout="k-p12h-n14-3">
        <name>12 Hourly Probability of Precipitation</name>
        <value>80</value>
        <value>60</value>
        <value>20</value>
        <value>10</value>
        <value>5</value>
        <value>10</value>
        <value>40</value>
        <value>70</value>
        <value>60</value>
        <value>30</value>
        <value>20</value>
        <value>10</value>
        <value>5</value>
        <value xsi:nil="true"/>
      </probability-of-precipitation>
      <weather time-layout="k-p12h-n14-3">
        <name>Weather Type, Coverage, and Intensity</name>
        <weather-conditions weather-summary="Snow Likely"/>
        <weather-conditions weather-summary="Snow Showers Likely"/>
        <weather-conditions weather-summary="Chance Snow"/>
        <weather-conditions weather-summary="Mostly Cloudy"/>
        <weather-conditions weather-summary="Partly Sunny"/>
        <weather-conditions weather-summary="Partly Cloudy"/>
        <weather-conditions weather-summary="Mostly Cloudy"/>
        <weather-conditions weather-summary="Rain Likely"/>
        <weather-conditions weather-summary="Rain"/>
        <weather-conditions weather-summary="Mostly Clear"/>
        <weather-conditions weather-summary="Sunny"/>
        <weather-conditions weather-summary="Cloudy"/>
        <weather-conditions weather-summary="Chance Rain Showers"/>
        <weather-conditions weather-summary="Chance Rain"/>
      </weather>
      <conditions-icon type="forecast-NWS" time-layout="k-p12h-n14-3">
        <name>Conditions Icons</name>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/sn80.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/nsn60.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/sn60.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/nbkn.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/sct.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/nsct.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/bkn.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/nra60.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/ra70.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/nfew.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/skc.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/novc.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/shra40.png</icon-link>
        <icon-link>@fakewx:NwsForecast@/images/wtf/medium/nra30.png</icon-link>
      </conditions-icon>
    </parameters>
  </data>
</dwml>
