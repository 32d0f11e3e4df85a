"""Portraits, insignia, ornaments and skills of the generals."""
