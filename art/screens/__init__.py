"""Backgrounds, tiles, cards and the logo."""
