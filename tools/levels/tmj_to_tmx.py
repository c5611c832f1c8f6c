#!/usr/bin/env python3
"""Rewrites a Tiled JSON map (.tmj) or tileset (.tsj) in Tiled's default XML form (.tmx, .tsx).

    python3 tools/levels/tmj_to_tmx.py IN.tmj OUT.tmx     (external .tsj tilesets keep their names; use
    python3 tools/levels/tmj_to_tmx.py IN.tsj OUT.tsx      --tsx to point them at .tsx files instead)

Tile layers are written as CSV, objects with their shapes, properties with their types, class values as
nested property lists. It covers what our maps use, as the editor itself would save it.
"""
import json
import sys
from xml.sax.saxutils import quoteattr, escape

MAP_ATTRS = ["version", "tiledversion", "class", "orientation", "renderorder", "width", "height", "tilewidth",
             "tileheight", "infinite", "nextlayerid", "nextobjectid"]
TILESET_ATTRS = ["firstgid", "source", "version", "tiledversion", "name", "class", "tilewidth", "tileheight",
                 "spacing", "margin", "tilecount", "columns"]
LAYER_ATTRS = ["id", "name", "class", "width", "height", "visible", "opacity", "offsetx", "offsety"]
OBJECT_ATTRS = ["id", "name", "type", "class", "gid", "x", "y", "width", "height", "rotation", "visible"]


def text(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


def attrs(node, names, skip_defaults=()):
    out = []
    for name in names:
        if name not in node or (name, node[name]) in skip_defaults:
            continue
        out.append(f" {name}={quoteattr(text(node[name]))}")
    return "".join(out)


def value_text(kind, value):
    if kind == "bool":
        return "true" if value else "false"
    return text(value)


def properties(props, indent, class_members=False):
    if not props:
        return []
    pad = " " * indent
    lines = [pad + "<properties>"]
    items = props.items() if class_members else ((p["name"], p) for p in props)
    for name, entry in items:
        if class_members:
            value = entry
            kind = "class" if isinstance(value, dict) else ("bool" if isinstance(value, bool) else
                                                            "int" if isinstance(value, int) else
                                                            "float" if isinstance(value, float) else "string")
            ptype = None
        else:
            value, kind, ptype = entry["value"], entry.get("type", "string"), entry.get("propertytype")
        head = f'{pad} <property name={quoteattr(name)}'
        if kind != "string":
            head += f' type="{kind}"'
        if ptype:
            head += f" propertytype={quoteattr(ptype)}"
        if kind == "class":
            inner = properties(value, indent + 2, class_members=True)
            lines += [head + ">"] + inner + [pad + " </property>"] if inner else [head + "/>"]
        else:
            lines.append(head + f" value={quoteattr(value_text(kind, value))}/>")
    lines.append(pad + "</properties>")
    return lines


def tileset_body(node, indent, tsx_refs):
    pad = " " * indent
    lines = properties(node.get("properties"), indent)
    if "image" in node:
        lines.append(f'{pad}<image source={quoteattr(node["image"])} width="{node.get("imagewidth", 0)}"'
                     f' height="{node.get("imageheight", 0)}"/>')
    for tile in node.get("tiles", []):
        inner = properties(tile.get("properties"), indent + 1)
        head = f'{pad}<tile{attrs(tile, ["id", "type", "class"])}'
        lines += [head + ">"] + inner + [pad + "</tile>"] if inner else [head + "/>"]
    return lines


def tileset_ref(node, tsx_refs):
    if "source" in node:
        source = node["source"]
        if tsx_refs and source.endswith(".tsj"):
            source = source[:-4] + ".tsx"
        return [f' <tileset firstgid="{node["firstgid"]}" source={quoteattr(source)}/>']
    body = tileset_body(node, 2, tsx_refs)
    return [f" <tileset{attrs(node, TILESET_ATTRS)}>"] + body + [" </tileset>"]


def obj(node, indent):
    pad = " " * indent
    inner = properties(node.get("properties"), indent + 1)
    if node.get("point"):
        inner.append(pad + " <point/>")
    elif node.get("ellipse"):
        inner.append(pad + " <ellipse/>")
    for shape in ("polygon", "polyline"):
        if shape in node:
            points = " ".join(f"{text(p['x'])},{text(p['y'])}" for p in node[shape])
            inner.append(f'{pad} <{shape} points="{points}"/>')
    if "text" in node:
        inner.append(f"{pad} <text>{escape(node['text'].get('text', ''))}</text>")
    defaults = (("rotation", 0), ("visible", True), ("width", 0), ("height", 0), ("name", ""))
    head = f"{pad}<object{attrs(node, OBJECT_ATTRS, defaults)}"
    return [head + ">"] + inner + [pad + "</object>"] if inner else [head + "/>"]


def layer(node, indent):
    pad = " " * indent
    defaults = (("visible", True), ("opacity", 1), ("offsetx", 0), ("offsety", 0))
    kind = node["type"]
    element = {"tilelayer": "layer", "objectgroup": "objectgroup", "imagelayer": "imagelayer", "group": "group"}[kind]
    names = LAYER_ATTRS if kind == "tilelayer" else [n for n in LAYER_ATTRS if n not in ("width", "height")]
    lines = [f"{pad}<{element}{attrs(node, names, defaults)}>"]
    lines += properties(node.get("properties"), indent + 1)
    if kind == "tilelayer":
        data, width = node["data"], node["width"]
        if not isinstance(data, list):
            raise SystemExit("only tile layers stored as arrays are converted")
        rows = [",".join(str(g) for g in data[i:i + width]) for i in range(0, len(data), width)]
        lines.append(f'{pad} <data encoding="csv">')
        lines.append(",\n".join(rows))
        lines.append(f"{pad} </data>")
    elif kind == "objectgroup":
        for o in node.get("objects", []):
            lines += obj(o, indent + 1)
    elif kind == "imagelayer":
        lines.append(f'{pad} <image source={quoteattr(node.get("image", ""))}/>')
    else:
        for child in node.get("layers", []):
            lines += layer(child, indent + 1)
    lines.append(f"{pad}</{element}>")
    return lines


def convert(doc, tsx_refs):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>']
    if doc.get("type") == "tileset":
        lines.append(f"<tileset{attrs(doc, TILESET_ATTRS)}>")
        lines += tileset_body(doc, 1, tsx_refs)
        lines.append("</tileset>")
    else:
        lines.append(f"<map{attrs(doc, MAP_ATTRS)}>")
        lines += properties(doc.get("properties"), 1)
        for ts in doc.get("tilesets", []):
            lines += tileset_ref(ts, tsx_refs)
        for node in doc.get("layers", []):
            lines += layer(node, 1)
        lines.append("</map>")
    return "\n".join(lines) + "\n"


def main(argv):
    args = [a for a in argv if a != "--tsx"]
    if len(args) != 2:
        raise SystemExit(__doc__)
    with open(args[0], encoding="utf-8") as f:
        doc = json.load(f)
    with open(args[1], "w", encoding="utf-8") as f:
        f.write(convert(doc, "--tsx" in argv))


if __name__ == "__main__":
    main(sys.argv[1:])
