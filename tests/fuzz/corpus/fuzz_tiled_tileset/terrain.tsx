<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="terrain" tilewidth="64" tileheight="64" spacing="0" margin="0" tilecount="5" columns="5">
 <image source="terrain.png" width="320" height="64"/>
 <tile id="0">
  <properties>
   <property name="collision" propertytype="TileCollision" value="Solid"/>
   <property name="material" value="grass"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="collision" propertytype="TileCollision" value="Solid"/>
   <property name="material" value="stone"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="collision" propertytype="TileCollision" value="Solid"/>
   <property name="material" value="dirt"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="collision" propertytype="TileCollision" value="OneWay"/>
   <property name="material" value="wood"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="collision" propertytype="TileCollision" value="OneWay"/>
   <property name="material" value="ledge"/>
  </properties>
 </tile>
</tileset>
