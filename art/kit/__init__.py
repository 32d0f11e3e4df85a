"""What all subjects share: the picture record, SVG building blocks and the palette."""
