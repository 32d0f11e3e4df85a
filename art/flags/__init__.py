"""The flags of the nations and of the languages."""
