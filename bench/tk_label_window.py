# A peer for the start-up benchmark: a Tk window with one label.
import tkinter

root = tkinter.Tk()
tkinter.Label(root, text="How Many Games?").pack()
root.mainloop()
