<?xml version="1.0"?>
<tileset name="t" tilewidth="16" tileheight="16" tilecount="300000000"/>
