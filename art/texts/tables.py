"""Every text that the game looks up by its English wording, in English and in Japanese."""

# Kana only: the first script a Japanese child learns, long before any kanji.
JAPANESE = {
    # The pen picker's titles. It asks for the two-colour pen under both spellings.
    "Pencil": "えんぴつ",
    "Highlighter": "けいこうペン",
    "Two-color pen": "ふたいろペン",
    "Two-color Pen": "ふたいろペン",
    "Chalk": "チョーク",
    "Color Pen": "にじいろペン",
    # The stamp picker's title.
    "Stamp": "スタンプ",
    # The share panel.
    "Save and share": "ほぞんして みせよう",
    "Album": "アルバム",
    "Twitter": "ツイッター",
    "Facebook": "フェイスブック",
    "Mail": "メール",
}

ENGLISH = {key: key for key in JAPANESE}


def encode(table):
    """The table as the game reads it: one `"key" = "value";` a line, in UTF-8."""
    for text in (*table, *table.values()):
        # The format has no escapes, so the game would silently cut such an entry short.
        if not text or '"' in text or ";" in text:
            raise ValueError(f"a language table cannot hold {text!r}")
    return "".join(f'"{key}" = "{value}";\n' for key, value in table.items()).encode()
