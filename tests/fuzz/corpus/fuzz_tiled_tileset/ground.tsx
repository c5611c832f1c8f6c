<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="ground" tilewidth="16" tileheight="16" tilecount="8" columns="4">
 <properties>
  <property name="Kind" value="terrain"/>
 </properties>
 <image source="ground.png" width="64" height="32"/>
 <tile id="1" type="OneWay">
  <properties>
   <property name="Solid" type="bool" value="false"/>
  </properties>
 </tile>
 <tile id="4" type="Coin">
  <properties>
   <property name="PointsToAdd" type="int" value="50"/>
  </properties>
 </tile>
</tileset>
