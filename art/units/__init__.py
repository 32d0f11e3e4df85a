"""The pictures of the units, and the marks that show their state."""
